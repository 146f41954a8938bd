#pragma once

#include "core/Property.h"
#include "core/Ref.h"

/// A row of a table or of a list; the model type tells the kinds in a mixed list apart.
class BaseDataModel : public Ref {
public:
    static constexpr int kSongRecord = 2;
    static constexpr int kLevelSongGroup = 8;

    explicit BaseDataModel(int modelType = 0) : mModelType(modelType) {}

    PROPERTY(int, ModelType);
};

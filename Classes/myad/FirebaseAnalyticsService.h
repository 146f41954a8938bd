// Hands analytics events to the Java part. Nothing is queued or retried, and the sender is told nothing.
#pragma once

#include <string_view>

#include "core/Ref.h"

class FirebaseAnalyticsService : public Ref {
public:
    static FirebaseAnalyticsService* getInstance();

    void trackEvent(std::string_view event);
    void trackSingleEvent(std::string_view event, std::string_view parameter, std::string_view value);
    /// The names and the values are each joined by ';', in the same order.
    void trackMultiEvent(std::string_view event, std::string_view names, std::string_view values);
    void setUserProperty(std::string_view name, std::string_view value);
    void trackAdRewardClick(std::string_view placement);
};

inline FirebaseAnalyticsService& analytics() {
    return *FirebaseAnalyticsService::getInstance();
}

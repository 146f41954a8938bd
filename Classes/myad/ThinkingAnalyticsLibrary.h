// The second analytics channel. It is switched off: its events go nowhere. It also keeps the A/B-test bucket.
#pragma once

#include <string>
#include <string_view>

#include "core/Property.h"
#include "core/Ref.h"
#include "myad/JavaClasses.h"

class ThinkingAnalyticsLibrary : public Ref {
public:
    static ThinkingAnalyticsLibrary* getInstance();

    /// The bucket is drawn on the first request and stored.
    static std::string getAbTestVersion();
    /// For a draw from 1 to 300.
    static int bucketOfDraw(int draw);

    PROPERTY(std::string, JavaClassName, JavaClass::kThinkingAnalytics);

    void trackEventByName(std::string_view /*event*/) {}
    void trackEventByNameAndList(std::string_view /*event*/, std::string_view /*names*/, std::string_view /*values*/) {}
    void trackFirstEventByNameAndList(std::string_view /*event*/, std::string_view /*names*/,
                                      std::string_view /*values*/) {}
};

/*
 * Shares one Analytics object, created on first use, that forwards to AnalyticsJNI.
 */
#include "Analytics.h"

#include "android/AnalyticsJNI.h"

Analytics* Analytics::getInstance() {
    static Analytics* instance = new Analytics;
    return instance;
}

void Analytics::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}

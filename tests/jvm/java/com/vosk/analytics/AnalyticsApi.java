package com.vosk.analytics;

import com.vosk.test.Phone;

/** The level milestones of three attribution services. */
public final class AnalyticsApi {
    public static void archievedLevel_Appsflyer(String level) {
        Phone.reached();
        Phone.called("milestone", level);
    }

    public static void archievedLevel_Firebase(String level) {
        Phone.reached();
        Phone.called("milestone", level);
    }

    public static void archievedLevel_Facebook(String level) {
        Phone.reached();
        Phone.called("milestone", level);
    }
}

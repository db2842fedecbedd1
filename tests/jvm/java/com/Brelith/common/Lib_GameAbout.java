package com.Brelith.common;

import com.vosk.test.Phone;

public final class Lib_GameAbout {
    public static Lib_GameAbout getInstance() {
        Phone.reached();
        return new Lib_GameAbout();
    }

    public void VELDRIM_gameKjhgfdExit() {
        Phone.reached();
        Phone.called("framework exit");
    }
}

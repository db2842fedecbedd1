package com.Brelith.common;

import com.vosk.test.Phone;

public final class Lib_GameAbout {
    public static Lib_GameAbout getInstance() {
        return new Lib_GameAbout();
    }

    public void VELDRIM_gameKjhgfdExit() {
        Phone.called("framework exit");
    }
}

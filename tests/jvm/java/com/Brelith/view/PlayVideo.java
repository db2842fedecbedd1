package com.Brelith.view;

import com.vosk.test.Phone;

/** A video player whose film is over when the test says so. */
public final class PlayVideo {
    public static PlayVideo instance;
    public boolean finished;

    public static PlayVideo getInstance() {
        Phone.reached();
        return instance;
    }

    public void playVideo(String path) {
        Phone.reached();
        Phone.called("playVideo", path);
    }

    public void playNetVideo(String url) {
        Phone.reached();
        Phone.called("playNetVideo", url);
    }

    public int isVideoFinished() {
        Phone.reached();
        return finished ? 1 : 0;
    }

    public void skipVideo() {
        Phone.reached();
        Phone.called("skipVideo");
    }
}

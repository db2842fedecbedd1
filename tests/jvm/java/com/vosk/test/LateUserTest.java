package com.vosk.test;

import static com.vosk.test.Phone.check;
import static com.vosk.test.Phone.expect;

import com.vosk.pay.JniApi;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * A phone whose account says that a login succeeded before it knows the user, and names the user a second later,
 * after the picture's address; the picture takes two seconds more. The game still loads that user's own game and
 * picture, at start and when the player logs in again.
 */
public final class LateUserTest {
    private static final String GUEST_PICTURE = "head_ZUVOUsersManager.png";

    public static void main(String[] args) throws Exception {
        JniApi.knowsUser = true;
        JniApi.namesUserLate = true;
        JniApi.cloudRecord = "{\"Lib_Data\":\"{\\\"m_nActiveStage\\\":1,\\\"m_nCurrentCoin\\\":4321}\",\"version\":7}";
        Phone.run(args, true, data -> {
            Probe.act("listen", "");
            Phone.reachTheMap();
            check(Probe.read("user").equals(JniApi.USER), "the game is the user's");
            check(Probe.read("coins").equals("4321"), "the user's cloud record is loaded");
            check(Phone.take("getNetSavaData"), "the user's cloud record is asked for");
            expect("MESSAGE_LOGIN_RESULT", "MESSAGE_DOWNLOAD_HEAD_OVER");
            checkPictures(data);

            Probe.act("log out", "");
            expect("MESSAGE_LOGIN_OUT_RESULT");
            Phone.forgetCalls();
            Probe.act("log in", "");
            expect("MESSAGE_LOGIN_RESULT", "MESSAGE_DOWNLOAD_HEAD_OVER");
            check(Probe.read("user").equals(JniApi.USER), "logging in again is the user's too");
            checkPictures(data);
        });
    }

    private static void checkPictures(Path data) throws Exception {
        try (var files = Files.list(data)) {
            List<String> pictures = files.map(file -> file.getFileName().toString())
                    .filter(name -> name.startsWith("head_"))
                    .toList();
            check(pictures.size() == 1 && !pictures.contains(GUEST_PICTURE), "the user's picture only: " + pictures);
        }
    }
}

package cn.tonvale.toolkit;

import static test.Probe.note;

/** A battle service whose every request is answered at once, in the order a real match would answer it. */
class MultiplayerGameService {
    static native void onGameServiceConnected(boolean connected);
    static native void onRoomCreationFinished(boolean created);
    static native void onRoomLeaveFinished(boolean left);
    static native void onOpponentJoined(String name, String avatar);
    static native void onGameStarted(int value);
    static native void onOpponentLeft();
    static native void onMyLeft();
    static native void onGameMessageReceived(String message);
    static native void onBattleLeaderboardSynced(String board, int first, int second);

    static String getPlayerAvatar() { return "https://avatars.invalid/é.png"; }
    static String getPlayerName() { return "Игрок 歌"; }
    static boolean isNetworkConnected() { return false; }
    static boolean isBattleAvailable() { return true; }

    static void connectGameService() { onGameServiceConnected(true); }
    static void startBattle() {
        onRoomCreationFinished(true);
        onOpponentJoined(null, "nobody.png");
        onOpponentJoined("Ана", "ana.png");
        onGameStarted(3);
    }
    /** Echoes the message back, as if the opponent had sent it. */
    static void sendMessage(String message) {
        note(message);
        onGameMessageReceived(null);
        onGameMessageReceived(message);
    }
    static void syncBattleLeaderboard(String board) {
        onBattleLeaderboardSynced(null, 0, 0);
        onBattleLeaderboardSynced(board + "!", 1, 2);
    }
    static void exitRoom() {
        onOpponentLeft();
        onMyLeft();
        onRoomLeaveFinished(true);
    }
}

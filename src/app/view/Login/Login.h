#pragma once

/// The road from a started client into the game. Login.cpp holds the screen, LoginRoad.cpp the steps behind it.
namespace sortie::Login {

enum State {
    SDK_LOGIN_STATE_0, ///< loading
    SDK_LOGIN_STATE_1, ///< the account is being typed, or the channel login is under way
    SDK_LOGIN_STATE_2, ///< the server list has come
    SDK_LOGIN_STATE_3, ///< a server is chosen
};

/// Whether this run's staged loading has finished.
bool isLoadEnd();
/// Shows the panels and the status line of a state, if the screen is open.
void setSDKProgress(int state = SDK_LOGIN_STATE_0);

/// Asks once for consent to the privacy policy, where a channel requires it, and goes on with `accessServer`.
void checkPrivacy();
/// Gets an account, has its token checked, and fetches the server list.
void accessServer();
void showInputAccount();
/// What the start button does once the agreement is accepted.
void start();
/// Sends the game login, and hands over to the announcement board.
void loginGame();

} // namespace sortie::Login

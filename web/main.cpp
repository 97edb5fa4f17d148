/*
 * Starts the game in the browser, set up in release mode.
 */
#include "Game.h"
#include "platform/host/browser/Browser.h"

int main() { StartInBrowser("GlimmerHaven", GameSetup(MainManager::BuildMode::Release)); }

// Entry point of the game: everything lives in the app library so tests link the same code.
#include "app/startup/App.h"

int main(int argc, char** argv) { return app::RunApp(argc, argv); }

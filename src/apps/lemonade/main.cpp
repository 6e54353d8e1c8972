// The lemonade stand: a game on the Verdalo framework's kit, in a window of its own.
#include "LemonadeStand.h"
#include "verdalo/enginecore/kit/RunStandardGame.h"

int main(int argc, char** argv) {
    return runStandardGame(lemonadeStand(), argc, argv);
}

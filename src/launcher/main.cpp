#include "app/game_main.h"

int main(int argc, char** argv) { return idiom_puzzle_main(argc, argv); }

#pragma once

#include "playtest/driver.h"

namespace game::test {

// A whole run of a mode, played by taps from its start button on, as far as the game lets it go. Each stops
// quietly where a failed request took the way away: what is left on screen is for the caller to judge.

// Picks the true claimant of every question of the judge game under way.
void WinJudge(playtest::Driver& driver);
// Answers every game of the judge wrongly and gives each up, until the day's games are spent.
void LoseJudges(playtest::Driver& driver);
// Solves the eight levels of the idiom chain run under way.
void FinishChain(playtest::Driver& driver);
// Fills every line of the poem duel under way.
void FinishPoem(playtest::Driver& driver);
// Lays out a level of five idioms in the open level editor and asks to upload it.
void MakeLevel(playtest::Driver& driver);

}  // namespace game::test

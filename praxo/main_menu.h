#pragma once
// The main menu of the practice program and its choices.

namespace praxo {

enum class MenuOutcome {
  Again,        // a road from the menu has ended: the menu is drawn afresh
  ReturnToDos,  // the learner chose to end the program
};

// MainMenu: draws the menu, takes a choice and follows it. Failures on the
// way are thrown as Failure (praxo/failure.h).
MenuOutcome MainMenu();

// A number rounded to the nearest integer, a half to the even neighbour.
double RoundHalfEven(double value);

}  // namespace praxo

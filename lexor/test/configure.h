#pragma once

// Test level (1 or 2) and number of questions; start values set at start-up.
extern int TestLevel;
extern int QuestionCount;

// The test configuration box. Ends with LastScan 1 when the learner left it
// with Esc.
void ConfigureTest();

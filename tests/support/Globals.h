#pragma once

#include <gtest/gtest.h>

namespace TestSupport
{

// The game's identity as the game binary applies it: its folders and, in a program that links the
// engine, its screen.
void ApplyGameIdentity();

// What the game does once at start-up, before the first scene and before any JSON is read or
// written; the test main runs it once for every test program that links the economy (the game's
// JSON type registrations and the type descriptions the member containers read).
void RunStartup();

// The one reset of the globals of every library this test program links: each goes back to the
// state the program started with (after RunStartup). Every fixture starts and ends with it.
void ResetGlobals();

// A test whose globals are fresh at its start and reset again at its end. Fixtures derive from it
// (or call ResetGlobals first in SetUp and last in TearDown).
class GlobalsFixture : public ::testing::Test
{
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override { ResetGlobals(); }
};

} // namespace TestSupport

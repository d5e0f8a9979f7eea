// SPDX-License-Identifier: MIT
// A fixture that starts every test from the start-up state of the terrain.
#pragma once

#include <gtest/gtest.h>

#include "terrain/construire.h"
#include "terrain/grille.h"

class DepuisDemarrage : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserTerrain();
    FinConstruction = nullptr;
  }
};

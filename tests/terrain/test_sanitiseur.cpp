// SPDX-License-Identifier: MIT
// The tests' sanitizer rule against the sanitizer runtime actually linked in.
#include <gtest/gtest.h>

#include "tests/sanitiseur.h"

// Present only where a sanitizer's runtime is linked.
extern "C" void __asan_init() __attribute__((weak));
extern "C" void __tsan_init() __attribute__((weak));

// A build that turned a sanitizer on by its own flags (not the build option)
// must take the same margins: the rule is the compiler's word, not the option.
TEST(Sanitiseur, TheRuleSeesTheSanitizerLinkedIn) {
  const bool present = __asan_init != nullptr || __tsan_init != nullptr;
#ifdef QUELVAN_SOUS_SANITISEUR
  EXPECT_TRUE(present);
#else
  EXPECT_FALSE(present);
#endif
}

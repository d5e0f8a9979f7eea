// SPDX-License-Identifier: MIT
// Whether the tests run under a sanitizer that changes memory use and speed, as the compiler itself says.
#pragma once

// The one rule for every test: AddressSanitizer (its quarantine holds freed
// memory, its shadow takes terabytes of address space) or ThreadSanitizer
// (shadow memory, several times slower), however the build turned it on:
// QUELVAN_SANITIZE or flags of one's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUELVAN_SOUS_SANITISEUR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUELVAN_SOUS_SANITISEUR 1
#endif
#endif

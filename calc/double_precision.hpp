#pragma once

#include <cfloat>

// Every shown digit depends on each double operation being rounded to double as it happens. The
// x87 unit of 32-bit x86 (GCC's default there) keeps 64-bit mantissas in its registers and rounds
// only on a store, which changes the last bits and lets an overflow go unseen until later.
static_assert(FLT_EVAL_METHOD == 0,
              "double arithmetic must be evaluated in double (FLT_EVAL_METHOD == 0): on 32-bit x86 "
              "compile with -msse2 -mfpmath=sse");

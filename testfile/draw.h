#pragma once

// Random draws of the program. The platform gives a uniform r with
// 0 <= r < 1; this turns it into a whole number the same way everywhere:
// the answer code's column when a question is saved, the order of the
// questions when the test window opens.
namespace testfile {

// A whole number 1..n from one uniform draw r: int(r * n + 1), worked in
// single precision so that the boundaries fall exactly where the float
// arithmetic puts them. Values of r outside [0, 1), NaN among them, are
// held to 1..n.
int drawOneTo(int n, float r);

} // namespace testfile

#pragma once

#include <QString>

#include <cstdio>

// The password that unlocks the authoring window.
//
// It lives in the program's settings (QSettings "brinta"/"brinta", group
// "authoring") as a salted PBKDF2-HMAC-SHA256 key with its salt, iteration
// count and the password's length; the password itself is never stored. Until
// a teacher sets one, a built-in default applies, kept in the code only as
// such a key. Settings that are present but damaged unlock nothing, so
// tampering with them cannot bring the default back.

// Whether `typed` is the authoring password: exact and case-sensitive.
bool isAuthorPassword(const QString &typed);

// How many characters the password has; the password box takes no more.
int authorPasswordLength();

// Stores the key of a new password. Refuses an empty or over-long one;
// returns false and leaves the settings as they were when it refuses or the
// settings cannot be written.
bool storeAuthorPassword(const QString &password);

// Asks for a new password on `in` (twice, without echo when `in` is a
// terminal), with prompts and messages on `out`, and stores it. Returns 0
// when the password was changed; otherwise says why on `out`, changes
// nothing and returns 1. For `brinta --set-author-password`.
int setAuthorPasswordFromTerminal(FILE *in, FILE *out);

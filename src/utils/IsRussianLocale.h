#pragma once

// True when the user's locale is Russian: messages are then shown in Russian,
// otherwise in English.
bool IsRussianLocale();

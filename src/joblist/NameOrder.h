#pragma once

#include <QString>

// The order people read file names in, whatever the user's locale: letter
// case aside, and numbers by their value ("clip 2" before "clip 10").
bool comesBefore(const QString& a, const QString& b);

#pragma once

#include <QString>
#include <QStringList>

// The profile a --profile value names: a slot number of the catalogue, or a
// display name written exactly as the catalogue spells it. Throws UsageError
// for anything else, naming the nearest profiles, and for a name that several
// slots share, naming their slots.
int profileNamed(const QString& value);

// Up to `count` catalogue names nearest to the value, as "slot  name" lines,
// best first: names that contain the value (in any letter case, "x" taken
// for "×"), then those fewest edits away.
QStringList nearestProfiles(const QString& value, int count);

// Every profile, one line each in slot order: slot, category, display name
// and output extension, in aligned columns.
QString profileListing();

#pragma once

#include <QString>
#include <QStringList>

class ProfileSelection;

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

// Every profile as one compact JSON object per line, in slot order: slot,
// category, name, extension, and its four lists (size, video_quality,
// audio_quality, channels), each with the items the Settings dialog shows,
// whether the profile gives a choice of it, and the item a conversion takes
// without an option (the saved setting, else the profile's own). The
// selection is moved through every profile and must not save its lists.
// Throws AppError for a profile whose block cannot be read.
QString profileListingJson(ProfileSelection& selection);

#pragma once

#include <QString>

// The "Status" text of a converting file for a progress in hundredths of a
// percent: 5 gives "00.05%", 1234 gives "12.34%", 10000 gives "100.00%".
// Values outside 0..10000 (a job of no known length, an encoder that reports a
// little past the end) are shown as the nearer end, "00.00%" or "100.00%".
QString ProgressStatusText(int progress);

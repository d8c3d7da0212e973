/*
 * Returns the version text that the build defines as VC_VERSION.
 */
#include "platform/ProgramVersion.h"

QString programVersion()
{
    return QStringLiteral(VC_VERSION);
}

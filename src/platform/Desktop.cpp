#include "platform/Desktop.h"

#include <utility>

namespace {
std::unique_ptr<Desktop>& current()
{
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop& desktop()
{
    Q_ASSERT(current());
    return *current();
}

void setDesktop(std::unique_ptr<Desktop> replacement)
{
    current() = std::move(replacement);
}

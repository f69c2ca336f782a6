#include "Session/Document/FileSessionViewData.h"

namespace {

uint32_t nextWindowId = 0;

} // namespace

FileSessionViewData::FileSessionViewData(SessionHandle& owner)
    : m_owner(owner)
    , m_windowId(nextWindowId++)
{
}

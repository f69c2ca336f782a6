/*
 * Gathers installation points as they are constructed and asks each one anew whenever the empty
 * ones are wanted.
 */
#include "Core/Installation/InstallationPoint.h"

InstallationPoint::InstallationPoint(const char* name, Check installed)
    : m_name(name)
    , m_installed(installed)
{
    list().push_back(this);
}

std::vector<const InstallationPoint*>& InstallationPoint::list()
{
    // Built on first use, so points constructed during static initialisation can join in whatever
    // order their files are initialised.
    static std::vector<const InstallationPoint*> points;
    return points;
}

const std::vector<const InstallationPoint*>& InstallationPoint::all()
{
    return list();
}

std::vector<std::string> InstallationPoint::uninstalledNames()
{
    std::vector<std::string> names;
    for (const InstallationPoint* point : list())
        if (!point->isInstalled())
            names.emplace_back(point->name());
    return names;
}

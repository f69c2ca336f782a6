#pragma once

// The program's own translations of one language (translations/tsy_<code>.ts as the build
// compiles it), installed for as long as the object lives. A suite that uses it has the
// catalogues copied beside its program, in the folder "Resources":
//   tsv_ship_translations(<suite>_tests ${CMAKE_CURRENT_BINARY_DIR}/Resources)

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace TestSupport {

class ProgramCatalogue {
public:
    explicit ProgramCatalogue(const QString& code)
    {
        m_installed = m_catalogue.load(QStringLiteral("tsy_") + code,
                          QCoreApplication::applicationDirPath() + QStringLiteral("/Resources"))
            && QCoreApplication::installTranslator(&m_catalogue);
    }
    ~ProgramCatalogue() { QCoreApplication::removeTranslator(&m_catalogue); }
    ProgramCatalogue(const ProgramCatalogue&) = delete;
    ProgramCatalogue& operator=(const ProgramCatalogue&) = delete;

    bool installed() const { return m_installed; }

private:
    QTranslator m_catalogue;
    bool m_installed = false;
};

} // namespace TestSupport

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <map>
#include <utility>

// A translator with a few texts of its own, standing in for a language file.
class MapTranslator : public QTranslator {
public:
    using Texts = std::map<std::pair<QString, QString>, QString>;

    explicit MapTranslator(Texts texts)
        : m_texts(std::move(texts))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const auto found = m_texts.find({ QString::fromUtf8(context), QString::fromUtf8(source) });
        return found == m_texts.end() ? QString() : found->second;
    }

private:
    Texts m_texts;
};

// Installs the translator while it lives; Qt then sends every widget a language change.
class InstalledTranslator {
public:
    explicit InstalledTranslator(MapTranslator::Texts texts)
        : m_translator(std::move(texts))
    {
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~InstalledTranslator()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    MapTranslator m_translator;
};

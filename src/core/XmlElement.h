#pragma once

#include "events/Payloads.h"

/// An element of a small packaged XML file.
struct XmlElement
{
    QString name;
    QString text;
    std::vector<XmlElement> children;

    /// The first child of that name; an element without text or children when there is none.
    const XmlElement &operator[](const QString &childName) const;
    /// The text of the first child of that name, or none.
    Text textOf(const QString &childName) const;
};

/// A file's root element, or why it could not be read.
struct XmlFile
{
    std::optional<XmlElement> root;
    QString error;

    static XmlFile read(const QString &path);
};

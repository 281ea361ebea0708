/*
 * Reads a whole XML file into a tree of elements that own their children. XmlFile::read opens the
 * file, readElement builds the tree by recursion, and an error anywhere in the file discards the
 * tree and gives a message instead.
 */
#include "core/XmlElement.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

constexpr int maxDepth = 32;

XmlElement readElement(QXmlStreamReader &reader, int depth)
{
    XmlElement element{.name = reader.name().toString()};
    // The root has depth 0, so 33 levels pass and the 34th fails. The raised error makes atEnd
    // true, which ends the loops of all the outer calls as well.
    if (depth > maxDepth)
        reader.raiseError("Elements are nested too deeply.");
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    element.text = element.text.trimmed();
    return element;
}

} // namespace

const XmlElement &XmlElement::operator[](const QString &childName) const
{
    // A shared empty element lets lookups be chained: root["a"]["b"] is valid even without an "a".
    static const XmlElement missing;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? missing : *found;
}

Text XmlElement::textOf(const QString &childName) const
{
    const XmlElement &child = (*this)[childName];
    // An empty name marks the missing element; a child that is present but empty gives an empty
    // text, not none.
    return child.name.isEmpty() ? std::nullopt : Text(child.text);
}

XmlFile XmlFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.error = QString("%1: %2").arg(path, file.errorString())};

    QXmlStreamReader reader(&file);
    reader.readNextStartElement();
    XmlElement root = readElement(reader, 0);
    // Reading on to the end finds errors behind the root, such as a second root element.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return {.error = QString("%1:%2: %3").arg(path, QString::number(reader.lineNumber()), reader.errorString())};
    return {.root = std::move(root)};
}

#pragma once

#include "events/Payloads.h"
#include "views/ui/custom/LivePicture.h"
#include "views/ui/item/ChoiceItem.h"

/// The tile of a class, of the staff or of the recent list.
class ClassItem : public ChoiceItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int classId READ classId NOTIFY changed)
    Q_PROPERTY(LivePicture *picture READ picture CONSTANT)

public:
    void cleanUp() override { m_picture.clear(); }

    TeacherClassPtr teacherClass() const { return m_class; }
    void setTeacherClass(const TeacherClassPtr &teacherClass);
    void selectClass(bool isSelected) { setSelected(isSelected); }

    int classId() const;
    LivePicture *picture() { return &m_picture; }

private:
    TeacherClassPtr m_class;
    LivePicture m_picture;
};

/*
 * Declares a record page that keeps its view under the concrete type, to reach the text focus.
 */
#pragma once

#include "mediators/record/RecordPageMediator.h"

class RemarksScreen;

/// The controller of the remarks.
class RemarksScreenMediator final : public RecordPageMediator
{
public:
    RemarksScreenMediator(Context &context, RemarksScreen &view);

    void onRegister() override;

private:
    RemarksScreen &m_view;
};

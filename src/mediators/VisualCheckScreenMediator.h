/*
 * Declares a record page that overrides the common setup to add its check items, and listens for
 * voice scores besides.
 */
#pragma once

#include "mediators/record/RecordPageMediator.h"

class VisualCheckScreen;

/// The controller of the health check.
class VisualCheckScreenMediator final : public RecordPageMediator
{
public:
    VisualCheckScreenMediator(Context &context, VisualCheckScreen &view);

    void onRegister() override;

private:
    void init() override;
    void listenForVoiceAnswer();

    VisualCheckScreen &m_view;
};

#pragma once

#include "mediators/record/RecordPageMediator.h"

class VisualCheckScreen;

/// The controller of the health check.
class VisualCheckScreenMediator final : public RecordPageMediator
{
public:
    VisualCheckScreenMediator(Context &context, VisualCheckScreen &view);

private:
    void init() override;

    VisualCheckScreen &m_view;
};

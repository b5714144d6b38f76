// The screen types of the front end: the screen host with one page each. The front-end heap
// holds one of them at a time; the application picks one per page kind.
#pragma once

#include "gui/src/page/MiniPageFlarm.h"
#include "gui/src/page/MiniPageGPSInfo.h"
#include "gui/src/page/MiniPageInit.h"
#include "gui/src/page/MiniPageLogbook.h"
#include "gui/src/page/MiniPageMain.h"
#include "gui/src/page/MiniPageSetup.h"
#include "gui/src/page/MiniPageStatistics.h"
#include "gui/src/page/MiniPageThermalAssistant.h"
#include "gui/src/page/MiniPageTpNavigation.h"
#include "gui/src/page/MiniPageView.h"

// A screen hosting a page of type PageT, built with the screen and destroyed before it.
template <class PageT>
class MiniPageScreen : public MiniPageView {
public:
    typedef PageT PageType;

    MiniPageScreen() : MiniPageView(), m_page() { m_pPage = &m_page; }
    ~MiniPageScreen() override {}

    PageT& GetHostedPage() { return m_page; }
    const PageT& GetHostedPage() const { return m_page; }

protected:
    PageT m_page;
};

// One screen type per page. The start-up page must offer IsFinished().
typedef MiniPageScreen<page::MiniPageInit> MiniPageInitView;
typedef MiniPageScreen<page::MiniPageMain> MiniPageMainView;
typedef MiniPageScreen<page::MiniPageThermalAssistant> MiniPageThermalAssistantView;
typedef MiniPageScreen<page::MiniPageFlarm> MiniPageFlarmView;
typedef MiniPageScreen<page::MiniPageTpNavigation> MiniPageTpNavigationView;
typedef MiniPageScreen<page::MiniPageGPSInfo> MiniPageGPSInfoView;
typedef MiniPageScreen<page::MiniPageLogbook> MiniPageLogbookView;
typedef MiniPageScreen<page::MiniPageStatistics> MiniPageStatisticsView;
typedef MiniPageScreen<page::MiniPageSetup> MiniPageSetupView;

// TForm1's batch page: where it stands in the page set and how a line reaches the interchange page.
#include "app/form1.h"

#include "app/batch_page.h"

#include <QTabWidget>

namespace bearing {

void TForm1::buildBatchPage(const SaveFileChooser& chooseSaveFile) {
    m_batchPage = new BatchPage(*m_anchors, chooseSaveFile, m_pageControl1);
    m_pageControl1->addTab(m_batchPage, QString::fromUtf8("批量互换查询"));
    // The line's text is looked up there as if typed, so that the page's tolerance and keys apply.
    m_batchPage->setLineOpener([this](const QString& text) { showInterchange(text); });
}

} // namespace bearing

// The news page's own page for a load that failed.
#include "browse/news_offline_page.h"

namespace bearing {

namespace {

QString reasonText(LoadFailure failure, int code) {
    switch (failure) {
    case LoadFailure::NoConnection:
        return QString::fromUtf8("无法连接到网站（错误 %1）。").arg(code);
    case LoadFailure::NameNotFound:
        return QString::fromUtf8("找不到网站的地址（错误 %1），通常是因为没有连接网络。").arg(code);
    case LoadFailure::Certificate:
        return QString::fromUtf8("网站的安全证书无效（错误 %1），页面没有打开。").arg(code);
    case LoadFailure::Other:
        break;
    }
    return QString::fromUtf8("载入时出现错误（错误 %1）。").arg(code);
}

} // namespace

QString newsOfflinePage(const QUrl& address, LoadFailure failure, int code) {
    const QString link = address.toString(QUrl::FullyEncoded).toHtmlEscaped();
    return QString::fromUtf8(
               "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
               "<title>最新动态暂时无法显示</title><style>"
               "body{font-family:'SimSun','Noto Sans CJK SC','WenQuanYi Micro Hei',sans-serif;"
               "font-size:14px;margin:32px;color:#222;background:#fff}"
               "h1{font-size:18px}code{font-size:13px;color:#555}"
               "a{font-size:16px}</style></head><body>"
               "<h1>最新动态暂时无法显示</h1>"
               "<p>新闻页面 <code>%1</code> 没有载入：%2</p>"
               "<p>这一页的内容来自网站，需要连接互联网才能显示。"
               "查询轴承和其他各页不需要网络，照常使用。</p>"
               "<p>请检查网络连接，然后点击 <a href=\"%1\">重新载入</a>。</p>"
               "</body></html>")
        .arg(link, reasonText(failure, code).toHtmlEscaped());
}

} // namespace bearing

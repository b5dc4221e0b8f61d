// Document calls as small scripts run in the page's isolated world. The
// collection is walked as getElementsByTagName('*'), which lists the same
// elements in the same order as document.all but is not the odd falsy object.
#include "platform/browser/html_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantMap>

#include "platform/browser/web_browser.h"

namespace platform {

namespace {

// The script reads the element at index i of document.all into a record.
const char kDescribe[] =
    "function d(i,e){var n=e.getAttribute('name');return {i:i,tag:String(e.tagName||''),"
    "input:(e instanceof HTMLInputElement),name:(n===null?'':String(n)),id:String(e.id||''),"
    "value:(e.value===undefined||e.value===null?'':String(e.value)),checked:!!e.checked};}";

QString Call(const QString& body, const QJsonArray& args) {
  return QStringLiteral("(function(a){") + QString::fromLatin1(kDescribe) + body +
         QStringLiteral("})(") +
         QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact)) +
         QStringLiteral(")");
}

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

ElementCollection HtmlDocument::all() const {
  ElementCollection c;
  c.browser_ = browser_;
  return c;
}

int ElementCollection::length() const {
  if (!browser_) return 0;
  const QVariant v =
      browser_->evaluate(QStringLiteral("document.getElementsByTagName('*').length"));
  return v.isValid() ? v.toInt() : 0;
}

std::optional<HtmlElement> ElementCollection::lookup(const std::string& script) const {
  if (!browser_) return std::nullopt;
  const QVariant v = browser_->evaluate(Q(script));
  if (v.typeId() != QMetaType::QVariantMap) return std::nullopt;
  const QVariantMap m = v.toMap();
  HtmlElement e;
  e.browser_ = browser_;
  e.index_ = m.value(QStringLiteral("i")).toInt();
  e.tag_ = m.value(QStringLiteral("tag")).toString().toStdString();
  e.input_ = m.value(QStringLiteral("input")).toBool();
  e.name_ = m.value(QStringLiteral("name")).toString().toUtf8().toStdString();
  e.value_ = m.value(QStringLiteral("value")).toString().toUtf8().toStdString();
  e.checked_ = m.value(QStringLiteral("checked")).toBool();
  return e;
}

std::optional<HtmlElement> ElementCollection::item(int index) const {
  if (index < 0) return std::nullopt;
  return lookup(Call(QStringLiteral(
                         "var e=document.getElementsByTagName('*')[a[0]];return e?d(a[0],e):null;"),
                     QJsonArray{index})
                    .toUtf8()
                    .toStdString());
}

std::optional<HtmlElement> ElementCollection::item(const std::string& name, int index) const {
  if (index < 0) return std::nullopt;
  // The index-th element whose name or id is the name, in document order.
  return lookup(
      Call(QStringLiteral(
               "var all=document.getElementsByTagName('*');var k=0;"
               "for(var i=0;i<all.length;i++){var e=all[i];"
               "if(e.getAttribute('name')===a[0]||e.id===a[0]){if(k===a[1])return d(i,e);k++;}}"
               "return null;"),
           QJsonArray{Q(name), index})
          .toUtf8()
          .toStdString());
}

std::vector<HtmlElement> ElementCollection::inputs() const {
  std::vector<HtmlElement> out;
  if (!browser_) return out;
  // One flat list of index, name, value and checked per input, sent as one
  // JSON text: a page of many thousand inputs is answered in one round
  // trip, and one string crosses to this process faster than a list of
  // values does.
  const QVariant v = browser_->evaluate(QStringLiteral(
      "(function(){var all=document.getElementsByTagName('*');var r=[];"
      "for(var i=0;i<all.length;i++){var e=all[i];if(!(e instanceof HTMLInputElement))continue;"
      "var n=e.getAttribute('name');"
      "r.push(i,n===null?'':String(n),e.value===undefined||e.value===null?'':String(e.value),"
      "e.checked?1:0);}return JSON.stringify(r);})()"));
  if (v.typeId() != QMetaType::QString) return out;
  const QJsonArray list = QJsonDocument::fromJson(v.toString().toUtf8()).array();
  out.reserve(static_cast<std::size_t>(list.size() / 4));
  for (qsizetype k = 0; k + 3 < list.size(); k += 4) {
    HtmlElement e;
    e.browser_ = browser_;
    e.index_ = list[k].toInt();
    e.tag_ = "INPUT";
    e.input_ = true;
    e.name_ = list[k + 1].toString().toStdString();
    e.value_ = list[k + 2].toString().toStdString();
    e.checked_ = list[k + 3].toInt() != 0;
    out.push_back(std::move(e));
  }
  return out;
}

std::optional<std::vector<InputRecord>> ElementCollection::queryInputs(
    const std::string& selector, const std::string& countBefore) const {
  if (!browser_) return std::nullopt;
  // Both lists are static and in document order; the count before an
  // element is a binary search over the second with the engine's own
  // position comparison, so the script touches only the matched elements.
  const QVariant v = browser_->evaluate(Call(
      QStringLiteral(
          "var m,b=null;try{m=document.querySelectorAll(a[0]);"
          "if(a[1])b=document.querySelectorAll(a[1]);}catch(x){return null;}"
          "var r=[];for(var i=0;i<m.length;i++){var e=m[i];"
          "if(!(e instanceof HTMLInputElement))continue;var k=0;"
          "if(b){var lo=0,hi=b.length;while(lo<hi){var c=(lo+hi)>>1;"
          "if(b[c]!==e&&(b[c].compareDocumentPosition(e)&Node.DOCUMENT_POSITION_FOLLOWING))"
          "lo=c+1;else hi=c;}k=lo;}"
          "var n=e.getAttribute('name');"
          "r.push(n===null?'':String(n),e.value===undefined||e.value===null?'':String(e.value),"
          "e.checked?1:0,k);}return JSON.stringify(r);"),
      QJsonArray{Q(selector), Q(countBefore)}));
  if (v.typeId() != QMetaType::QString) return std::nullopt;
  const QJsonArray list = QJsonDocument::fromJson(v.toString().toUtf8()).array();
  std::vector<InputRecord> out;
  out.reserve(static_cast<std::size_t>(list.size() / 4));
  for (qsizetype k = 0; k + 3 < list.size(); k += 4) {
    out.push_back({list[k].toString().toStdString(), list[k + 1].toString().toStdString(),
                   list[k + 2].toInt() != 0, list[k + 3].toInt()});
  }
  return out;
}

bool HtmlElement::setValue(const std::string& value) {
  if (!browser_ || !input_) return false;
  // The element must still be the one looked up: same place, tag and name.
  const QVariant v = browser_->evaluate(
      Call(QStringLiteral("var e=document.getElementsByTagName('*')[a[0]];"
                          "if(!e||!(e instanceof HTMLInputElement)||String(e.tagName)!==a[1]"
                          "||(e.getAttribute('name')||'')!==a[2])return false;"
                          "e.value=a[3];return true;"),
           QJsonArray{index_, Q(tag_), Q(name_), Q(value)}));
  if (!v.toBool()) return false;
  value_ = value;
  return true;
}

}  // namespace platform

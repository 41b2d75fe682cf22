#pragma once
// F5 in a search box of the list dialog: the listed statement narrowed by one more LIKE
// condition on the box's field, put before the statement's ORDER BY or GROUP BY tail. The tail,
// the WHERE and the article views are looked for in the statement's code only, never inside a
// literal, a bracketed name or a comment: the text of an earlier F5 stays one value.

#include <QString>

namespace lookup {

struct FiltroF5 {
  QString Sql;      // the statement to reload
  QString SqlBase;  // the statement without its tail (what the condition was added to)
  QString Orden;    // the tail, from "group by" or "order by" on
  QString Caja;     // the box's text after the "*" of the prefix mode became "%"
};

// `Sql` is the listed statement, `SqlBase` the dialog's base so far (the statement itself when it
// has no tail). With `like` the text matches anywhere and its blanks match anything; otherwise the
// field must start with the text, "*" standing for anything. Quotes in the text are doubled in
// the literal.
FiltroF5 ArmarFiltroF5(const QString& Sql, const QString& SqlBase, const QString& campo,
                       const QString& textoCaja, bool like);

}  // namespace lookup

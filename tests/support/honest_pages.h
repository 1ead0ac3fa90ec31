/*
 * Builds web pages and a style sheet as strings for a page reader to draw. The functions keep no
 * state, so the same arguments give the same text. The story page is about ruby and length, the
 * update history carries its own small style and leans on floats, and the news page just names
 * classes, whose rules come from the separate framework sheet, so the caller has to bring the two
 * together. In that sheet the order of the rules matters, as later ones win over earlier ones of
 * equal weight. Some end tags are left out, which HTML allows for paragraphs and list items.
 */
#pragma once

#include <string>
#include <vector>

namespace tulvex {

/// Pages as a game's own site serves them, larger than most but honest: each should draw.

/// An event's story of that many words in paragraphs of fifty, with a reading over every `readingEvery`-th word, in
/// parentheses for a reader that cannot set readings when `parenthesised`. It ends with "おわり".
inline std::string eventPage(int words, int readingEvery, bool parenthesised) {
  // A reader that knows ruby hides what stands in rp; one that does not prints 冒険(ぼうけん) in the
  // line.
  const std::string reading = parenthesised ? "<ruby>冒険<rp>(</rp><rt>ぼうけん</rt><rp>)</rp></ruby>"
                                            : "<ruby>冒険<rt>ぼうけん</rt></ruby>";
  std::string html = "<h1>イベントのお知らせ</h1>";
  // Word 0 opens a paragraph and carries a reading, and 120 words give paragraphs at 0, 50 and
  // 100. readingEvery must not be 0, as the remainder would be undefined; 1 puts a reading on
  // every word.
  for (int word = 0; word < words; ++word) {
    if (word % 50 == 0) html += "<p>";
    html += word % readingEvery == 0 ? reading : "たび";
  }
  return html + "<p>おわり";
}

/// The date of a row of `updateHistory`, a different one for each.
inline std::string updateDate(int row) {
  // A year has 336 rows, 12 months of 28 days, so no row falls on a day that a short month lacks.
  // Row 30 gives day 3 of month 2, and row 336 is the first day of the year before.
  return std::to_string(2026 - row / 336) + "/" + std::to_string(row / 28 % 12 + 1) + "/" + std::to_string(row % 28 + 1);
}

/// An update history of that many rows, each with its icon floated left and its date floated right; `rowStyle` is
/// the style of a row. A row reads "Ver.1.(row) ...".
inline std::string updateHistory(int rows, const std::string& rowStyle) {
  // rowStyle goes between the braces as it stands, so it has to be plain declarations; an empty
  // one leaves an empty rule.
  std::string html = "<style>.icon { float: left; width: 16px; height: 16px; margin-right: 4px; background: #48c }"
                     " .date { float: right; color: #888 } .row { " + rowStyle + " }</style><h2>更新履歴</h2>";
  for (int row = 0; row < rows; ++row) {
    html += "<div class=row><span class=icon></span><span class=date>" + updateDate(row) + "</span>Ver.1." +
            std::to_string(row) + " 不具合を修正しました</div>";
  }
  return html;
}

/// A style sheet of the size and shape of a CSS framework's, some 170 KB in 2,800 rules: resets first, then
/// components, a grid and utilities, each kind again for five widths, and the text colours last, ending with
/// `.text-danger`, a red.
inline std::string frameworkSheet() {
  const std::vector<std::string> colours = {"primary", "secondary", "success", "info", "warning", "light", "dark",
                                            "danger"};
  // Entry i belongs to colours[i]. The loops run to the size of colours, so a colour added there
  // needs its value here, or the read goes past the end.
  const std::vector<std::string> hex = {"#0d6efd", "#6c757d", "#198754", "#0dcaf0", "#ffc107", "#f8f9fa", "#212529",
                                        "#dc3545"};
  // A rule for a bare element weighs less than one for a class: a link with btn-primary takes
  // white, not the blue set for a.
  std::string css =
      "*, *::before, *::after { box-sizing: border-box }\n"
      "html { font-size: 16px; line-height: 1.15 }\n"
      "body { margin: 0; font-family: sans-serif; font-size: 1rem; line-height: 1.5; color: #212529 }\n"
      "hr { margin: 1rem 0; color: inherit; border: 0; border-top: 1px solid }\n"
      "h1, h2, h3, h4, h5, h6 { margin-top: 0; margin-bottom: .5rem; font-weight: 500; line-height: 1.2 }\n"
      "p { margin-top: 0; margin-bottom: 1rem }\n"
      "abbr[title] { text-decoration: underline }\n"
      "ol, ul { padding-left: 2rem }\n"
      "ol, ul, dl { margin-top: 0; margin-bottom: 1rem }\n"
      "ol ol, ul ul, ol ul, ul ol { margin-bottom: 0 }\n"
      "b, strong { font-weight: bolder }\n"
      "a { color: #0d6efd; text-decoration: underline }\n"
      "a:hover { color: #0a58ca }\n"
      "a:not([href]):not([class]), a:not([href]):not([class]):hover { color: inherit; text-decoration: none }\n"
      "img, svg { vertical-align: middle }\n"
      "table { border-collapse: collapse }\n"
      "thead, tbody, tfoot, tr, td, th { border-color: inherit; border-style: solid; border-width: 0 }\n"
      "[hidden] { display: none !important }\n";
  // h1 comes to 2.75rem and h6 to 1.5rem; to_string writes six decimals, as in 2.750000rem.
  for (int level = 1; level <= 6; ++level) {
    css += "h" + std::to_string(level) + ", .h" + std::to_string(level) + " { font-size: " +
           std::to_string(3 - level * 0.25) + "rem }\n";
  }
  for (size_t i = 0; i < colours.size(); ++i) {
    const std::string& c = colours[i];
    // Each state is appended to the class as it is, so .active asks for a second class on the same
    // element, while those with a colon are pseudo-classes. The 8 colours with 6 states and 2
    // looks give 96 rules.
    for (const std::string state : {"", ":hover", ":focus", ":active", ".active", ":disabled"}) {
      css += ".btn-" + c + state + " { color: #fff; background-color: " + hex[i] + "; border-color: " + hex[i] + " }\n";
      css += ".btn-outline-" + c + state + " { color: " + hex[i] + "; border-color: " + hex[i] + " }\n";
    }
    css += ".btn-check:checked + .btn-" + c + ", .btn-check:active + .btn-" + c + " { background-color: " + hex[i] +
           " }\n";
    css += ".alert-" + c + " { color: " + hex[i] + "; border-color: " + hex[i] + " }\n";
    css += ".alert-" + c + " .alert-link { color: " + hex[i] + " }\n";
    css += ".list-group-item-" + c + ".list-group-item-action:hover { background-color: " + hex[i] + " }\n";
    css += ".table-" + c + " > :not(caption) > * > * { background-color: " + hex[i] + " }\n";
    css += ".link-" + c + ":hover, .link-" + c + ":focus { color: " + hex[i] + " }\n";
  }
  css +=
      ".btn { display: inline-block; padding: .375rem .75rem; border: 1px solid transparent; border-radius: .25rem }\n"
      ".btn-group > .btn:not(:first-child), .btn-group > .btn-group:not(:first-child) > .btn { margin-left: -1px }\n"
      ".navbar { position: relative; padding: .5rem 0 }\n"
      ".navbar-nav { display: flex; padding-left: 0; margin-bottom: 0; list-style: none }\n"
      ".navbar-nav .nav-link { padding-right: 0; padding-left: 0 }\n"
      ".navbar-nav .dropdown-menu { position: static }\n"
      ".navbar-expand-lg .navbar-nav .nav-link { padding-right: .5rem; padding-left: .5rem }\n"
      ".card { position: relative; display: block; border: 1px solid #ddd; border-radius: .25rem }\n"
      ".card > .list-group:first-child { border-top-width: 0 }\n"
      ".card-body { padding: 1rem }\n"
      ".card-title { margin-bottom: .5rem }\n"
      ".card-text:last-child { margin-bottom: 0 }\n"
      ".table > :not(caption) > * > * { padding: .5rem .5rem; border-bottom-width: 1px }\n"
      ".table-striped > tbody > tr:nth-of-type(odd) > * { background-color: #f2f2f2 }\n"
      ".list-group-item + .list-group-item { border-top-width: 0 }\n"
      ".form-control:focus { border-color: #86b7fe }\n"
      ".badge { display: inline-block; padding: .35em .65em; font-size: .75em; border-radius: .25rem }\n"
      ".breadcrumb-item + .breadcrumb-item::before { float: left; padding-right: .5rem; color: #6c757d }\n"
      ".pagination .page-item:first-child .page-link { border-top-left-radius: .25rem }\n";
  const std::vector<std::string> components = {
      "accordion", "alert", "badge", "breadcrumb", "button-group", "card", "carousel", "dropdown", "list-group",
      "modal", "nav", "navbar", "offcanvas", "pagination", "popover", "progress", "spinner", "toast", "tooltip",
      "form-check", "form-select", "form-range", "input-group", "placeholder", "ratio", "stack", "figure",
      "banner", "gacha-card", "event-panel", "notice", "reward", "ranking", "guild-row", "shop-item"};
  // Each name gives 26 rules, so the 35 names make 910. card and badge also have rules above; at
  // equal weight the later ones here win, and a badge ends up as a block instead of an
  // inline-block.
  for (const std::string& name : components) {
    const std::string c = "." + name;
    css += c + " { position: relative; display: block; margin: 0 0 1rem; padding: .5rem 1rem; border: 1px solid "
               "#dee2e6; border-radius: .375rem }\n";
    for (const std::string part : {"-header", "-body", "-footer", "-title", "-text", "-link", "-item"}) {
      css += c + part + " { padding: .5rem 1rem; color: inherit }\n";
    }
    css += c + " > " + c + "-item:first-child { border-top-left-radius: inherit; border-top-right-radius: inherit }\n";
    css += c + " > " + c + "-item:last-child { border-bottom-left-radius: inherit; border-bottom-right-radius: inherit }\n";
    css += c + "-item + " + c + "-item { border-top-width: 0 }\n";
    css += c + "-item:hover { background-color: #f8f9fa }\n";
    css += c + "-title + " + c + "-text { margin-top: -.25rem }\n";
    css += c + " " + c + "-link:hover, " + c + " " + c + "-link:focus { color: #0a58ca; text-decoration: underline }\n";
    css += c + "-item.active, " + c + "-item:active { color: #fff; background-color: #0d6efd; border-color: #0d6efd }\n";
    css += c + "-item.disabled, " + c + "-item:disabled { color: #6c757d; pointer-events: none; background-color: #fff }\n";
    css += c + "-sm { padding: .25rem .5rem; font-size: .875rem } " + c + "-lg { padding: .5rem 1rem; font-size: 1.25rem }\n";
    for (size_t i = 0; i < colours.size(); ++i) {
      css += c + "-" + colours[i] + " { color: " + hex[i] + "; background-color: #fff; border-color: " + hex[i] + " }\n";
    }
  }
  const std::vector<std::string> widths = {"", "-sm", "-md", "-lg", "-xl", "-xxl"};
  const std::vector<std::string> sides = {"", "t", "b", "s", "e", "x", "y"};
  // Entry s belongs to sides[s], and the empty first pair means all four sides. Index 1 pairs t
  // with -top, so .mt-3 sets margin-top to 0.75rem.
  const std::vector<std::string> sideRules = {"", "-top", "-bottom", "-left", "-right", "-left", "-top"};
  const std::vector<std::string> displays = {"none", "inline", "inline-block", "block", "table", "table-row",
                                             "table-cell", "flex", "inline-flex"};
  for (size_t w = 0; w < widths.size(); ++w) {
    const std::string& at = widths[w];
    // Collected apart from css because the whole set of a width has to fit inside one media query.
    std::string rules;
    for (int column = 1; column <= 12; ++column) {
      // 100.0 keeps the division in floating point: column 1 is 8.333333%, where whole numbers
      // would give 8. Column 6 is 50% and column 12 is 100%.
      rules += ".col" + at + "-" + std::to_string(column) + " { flex: 0 0 auto; width: " +
               std::to_string(100.0 * column / 12) + "% }\n";
      if (column < 12) {
        rules += ".offset" + at + "-" + std::to_string(column) + " { margin-left: " +
                 std::to_string(100.0 * column / 12) + "% }\n";
      }
    }
    for (int gutter = 0; gutter <= 5; ++gutter) {
      // The loop variable is a std::string because the list holds plain literals, and adding two
      // of those pointers does not compile.
      for (const std::string g : {"g", "gx", "gy"}) {
        rules += "." + g + at + "-" + std::to_string(gutter) + ", ." + g + at + "-" + std::to_string(gutter) +
                 " > * { --gutter: " + std::to_string(gutter * 0.25) + "rem }\n";
      }
    }
    for (const std::string& display : displays) {
      rules += ".d" + at + "-" + display + " { display: " + display + " !important }\n";
    }
    for (const std::string side : {"start", "end", "none"}) {
      rules += ".float" + at + "-" + side + " { float: " + (side == "start" ? "left" : side == "end" ? "right" : side) +
               " !important }\n";
    }
    for (const std::string property : {"m", "p"}) {
      for (size_t s = 0; s < sides.size(); ++s) {
        for (int size = 0; size <= 5; ++size) {
          rules += "." + property + sides[s] + at + "-" + std::to_string(size) + " { " +
                   (property == "m" ? "margin" : "padding") + sideRules[s] + ": " + std::to_string(size * 0.25) +
                   "rem !important }\n";
        }
        // CSS allows auto for margins but not for padding.
        if (property == "m") rules += ".m" + sides[s] + at + "-auto { margin" + sideRules[s] + ": auto !important }\n";
      }
    }
    for (const std::string direction : {"row", "column", "row-reverse", "column-reverse", "wrap", "nowrap"}) {
      rules += ".flex" + at + "-" + direction + " { flex-direction: " + direction + " !important }\n";
    }
    for (const std::string property : {"justify-content", "align-items", "align-content", "align-self"}) {
      for (const std::string place : {"start", "end", "center", "between", "around", "stretch"}) {
        rules += "." + property + at + "-" + place + " { " + property + ": " + place + " !important }\n";
      }
    }
    for (int order = 0; order <= 5; ++order) {
      rules += ".order" + at + "-" + std::to_string(order) + " { order: " + std::to_string(order) + " !important }\n";
      for (const std::string gap : {"gap", "row-gap", "column-gap"}) {
        rules += "." + gap + at + "-" + std::to_string(order) + " { " + gap + ": " + std::to_string(order * 0.25) +
                 "rem !important }\n";
      }
      // order + 1 avoids a division by 0 and gives 1 to 6 columns: order 2 makes .row-cols-3,
      // whose children take 33.333333% each.
      rules += ".row-cols" + at + "-" + std::to_string(order + 1) + " > * { flex: 0 0 auto; width: " +
               std::to_string(100.0 / (order + 1)) + "% }\n";
    }
    // Negative sizes exist for margins alone, as padding cannot be negative, and start at 1
    // because 0 has no negative: .mt-n2 is a margin-top of -0.5rem.
    for (size_t s = 0; s < sides.size(); ++s) {
      for (int size = 1; size <= 5; ++size) {
        rules += ".m" + sides[s] + at + "-n" + std::to_string(size) + " { margin" + sideRules[s] + ": -" +
                 std::to_string(size * 0.25) + "rem !important }\n";
      }
    }
    for (const std::string flex : {"grow-0", "grow-1", "shrink-0", "shrink-1", "fill", "wrap-reverse"}) {
      // The name is cut at its first hyphen into property and value: shrink-1 becomes flex-shrink:
      // 1.
      rules += ".flex" + at + "-" + flex + " { flex-" + flex.substr(0, flex.find('-')) + ": " +
               flex.substr(flex.find('-') + 1) + " !important }\n";
    }
    for (const std::string display : {"grid", "inline-grid", "contents", "flow-root"}) {
      rules += ".d" + at + "-" + display + " { display: " + display + " !important }\n";
    }
    for (const std::string wrap : {"wrap", "nowrap"}) rules += ".text" + at + "-" + wrap + " { white-space: " +
        (wrap == "wrap" ? "normal" : wrap) + " !important }\n";
    for (const std::string align : {"start", "end", "center"}) {
      rules += ".text" + at + "-" + align + " { text-align: " +
               (align == "start" ? "left" : align == "end" ? "right" : align) + " !important }\n";
    }
    // The empty width goes in bare and so holds at all sizes. The others start at 600px for -sm
    // and reach 1400px for -xxl; written from narrow to wide, the widest one that fits wins.
    css += w == 0 ? rules : "@media (min-width: " + std::to_string(400 + 200 * w) + "px) {\n" + rules + "}\n";
  }
  for (const std::string property : {"opacity", "z-index", "line-height", "border-width", "border-radius"}) {
    for (int step = 0; step <= 5; ++step) {
      // The class takes the first three letters, so border-width and border-radius both write
      // .bor-2; as they set different properties, both rules hold.
      css += "." + property.substr(0, 3) + "-" + std::to_string(step) + " { " + property + ": " + std::to_string(step) +
             " !important }\n";
    }
  }
  for (const std::string property : {"overflow", "overflow-x", "overflow-y", "position", "vertical-align",
                                     "text-transform", "text-decoration", "user-select", "visibility"}) {
    for (const std::string value : {"auto", "hidden", "visible", "scroll", "inherit", "initial"}) {
      css += "." + property + "-" + value + " { " + property + ": " + value + " !important }\n";
    }
  }
  for (size_t s = 1; s < sides.size(); ++s) {
    css += ".border" + sideRules[s] + "-0 { border" + sideRules[s] + ": 0 !important }\n";
    css += ".rounded" + sideRules[s] + " { border" + sideRules[s] + "-left-radius: .375rem !important }\n";
  }
  for (int size = 1; size <= 6; ++size) {
    css += ".fs-" + std::to_string(size) + " { font-size: " + std::to_string(2.5 - size * 0.25) + "rem !important }\n";
  }
  for (const std::string weight : {"light", "lighter", "normal", "bold", "bolder"}) {
    css += ".fw-" + weight + " { font-weight: " + weight + " !important }\n";
  }
  for (int share : {25, 50, 75, 100}) {
    for (const std::string dimension : {"w", "h", "mw", "mh"}) {
      // The first letter m adds max- and the last letter picks the dimension: mw with 50 gives
      // max-width: 50%.
      css += "." + dimension + "-" + std::to_string(share) + " { " + (dimension[0] == 'm' ? "max-" : "") +
             (dimension.back() == 'w' ? "width" : "height") + ": " + std::to_string(share) + "% !important }\n";
    }
  }
  for (size_t i = 0; i < colours.size(); ++i) {
    css += ".bg-" + colours[i] + " { background-color: " + hex[i] + " !important }\n";
    css += ".border-" + colours[i] + " { border-color: " + hex[i] + " !important }\n";
  }
  // A loop of its own keeps the text colours behind all the other rules. danger is the last
  // colour, so a sheet cut short would lose the red that the notice on the news page needs.
  for (size_t i = 0; i < colours.size(); ++i) {
    css += ".text-" + colours[i] + " { color: " + hex[i] + " !important }\n";
  }
  return css;
}

/// A news page of that many items, in the framework's classes, with a red notice first and a centred line last.
inline std::string frameworkNewsPage(int items) {
  // In href=/> the slash is the address: a value without quotes runs up to the closing mark. Class
  // lists with a space need their quotes, or the second name would become an attribute.
  std::string html =
      "<nav class='navbar navbar-expand-lg'><div class=container><a class=navbar-brand href=/>ニュース</a>"
      "<ul class=navbar-nav><li class=nav-item><a class='nav-link active' href=/>トップ</a>"
      "<li class=nav-item><a class=nav-link href=/e>イベント</a></ul></div></nav>"
      "<div class=container><p class='text-danger fw-bold'>重要なお知らせ</p>";
  for (int item = 0; item < items; ++item) {
    // The number in the heading starts at 0 and tells the cards apart. mb-3 is marked important,
    // so the gap below a card is 0.75rem and not the 1rem of .card.
    html += "<div class='card mb-3'><div class=card-body><h5 class=card-title>お知らせ" + std::to_string(item) +
            "</h5><p class=card-text>メンテナンスのお知らせです。<span class='badge bg-primary'>新着</span></p>"
            "<a class='btn btn-primary' href=/n>詳しく</a></div></div>";
  }
  // Closes the container opened in the first string, so the last line stands inside it, also when
  // there are no items.
  return html + "<p class='text-center text-muted'>ページの先頭へ</p></div>";
}

}  // namespace tulvex

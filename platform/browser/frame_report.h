// The script put into every frame of every page: it reports, through the
// console channel, when the frame's document is complete, because the
// engine tells only of the main frame's load.
#pragma once

namespace platform {

inline constexpr char kFrameCompleteMarker[] = "\x01kavro-frame-complete ";

inline constexpr char kFrameCompleteScript[] =
    "(function(){if(window===window.top)return;var sent=false;"
    "function done(){if(sent)return;sent=true;"
    "console.log('\\u0001kavro-frame-complete '+location.href);}"
    "if(document.readyState==='complete')done();"
    "else window.addEventListener('load',done);})();";

// A page may open windows only on the user's click or key; the engine
// refuses any other window.open inside the page, where the program would
// not hear of it. This script, in every frame, reports each window.open
// that was refused, with the address it asked for, through the same
// channel.
inline constexpr char kWindowRefusedMarker[] = "\x01kavro-window-refused ";

inline constexpr char kWindowRefusedScript[] =
    "(function(){var open=window.open;if(typeof open!=='function')return;"
    "window.open=function(u){var w=open.apply(this,arguments);if(!w){var a=String(u==null?'':u);"
    "try{a=new URL(a,location.href).href;}catch(e){}"
    "console.log('\\u0001kavro-window-refused '+a);}return w;};})();";

}  // namespace platform

import QtQuick
import QtQuick.Window
import QtWebEngine
import Keelmark.Accounts

// The web view of the company sign-on, in a file of its own so that the web engine is loaded only
// when the page is first opened. Every place the page goes is shown to the accounts first: a reply
// to the game is taken there and never loaded.
WebEngineView {
    id: view

    required property WebSignOn signOn

    url: view.signOn.page
    // The canvas is drawn scaled to the window; the page is zoomed back so that it reads at its own size.
    zoomFactor: view.Window.width > 0 ? Math.min(5, Math.max(0.25, view.width / view.Window.width)) : 1
    // The page replies from a script, not from a tap, and by default the engine drops a scripted
    // navigation to a scheme it does not know without asking the view, at times even without a failed
    // load to show for it: the reply was lost. So every scheme is put to the view, which takes the
    // game's and, as the default would, lets a page open another app only from a tapped link.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    onNavigationRequested: function(request) {
        // The schemes that the engine shows itself.
        const web = ["http", "https", "about", "data", "blob"]
        const scheme = String(request.url).split(":")[0].toLowerCase()
        if (view.signOn.OnNavigation(view.url, request.url, request.isMainFrame))
            request.reject()
        else if (web.indexOf(scheme) < 0 && request.navigationType !== WebEngineNavigationRequest.LinkClickedNavigation)
            request.reject()
    }
    // A refused navigation to the game's scheme may still show as a load that starts or fails: the
    // reply is taken once, by whichever comes first.
    onLoadingChanged: function(request) {
        if (view.signOn.OnNavigation(view.url, request.url) && request.status === WebEngineView.LoadStartedStatus)
            view.stop()
    }
}

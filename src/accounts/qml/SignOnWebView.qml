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
    onNavigationRequested: function(request) {
        if (view.signOn.OnNavigation(view.url, request.url, request.isMainFrame))
            request.action = WebEngineNavigationRequest.IgnoreRequest
    }
    // A navigation to another scheme reaches the view only as a load that starts, or one that stops
    // at once when a page in the middle of loading sent it.
    onLoadingChanged: function(request) {
        if (view.signOn.OnNavigation(view.url, request.url) && request.status === WebEngineView.LoadStartedStatus)
            view.stop()
    }
}

import QtQuick
import Velmar.App.Games.Game2048

// "/jogos/2048": one game model for as long as the page is open.
Game2048Screen {
    objectName: "game2048Page"
    game: Game2048Data {}
}

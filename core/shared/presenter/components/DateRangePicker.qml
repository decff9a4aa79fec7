import QtQuick
import Velmar.Presenter.Components

// The first day chosen starts the range, the second ends it (a day before the start starts again).
DatePicker { mode: DatePickerState.Range }

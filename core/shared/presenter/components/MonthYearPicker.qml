import QtQuick
import Velmar.Presenter.Components

// A month of a year; months wholly outside the range cannot be chosen.
DatePicker { mode: DatePickerState.MonthYear }

#pragma once
// Names a window in its form global for as long as it is open.
template <class Form>
class FormShownAs {
public:
    FormShownAs(Form*& global, Form& form) : global_(global) { global_ = &form; }
    ~FormShownAs() { global_ = nullptr; }
    FormShownAs(const FormShownAs&) = delete;
    FormShownAs& operator=(const FormShownAs&) = delete;

private:
    Form*& global_;
};
